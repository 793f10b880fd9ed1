/*
 * Builds, chains and inverts 2D affine maps held as two column vectors, (a, b) and (c, d), plus a
 * translation. FromTRS makes a map, operator* nests one inside another, and Inverse leads back
 * from the outer space to the inner one.
 */
#include "engine/core/Affine2D.h"

#include <cmath>

namespace engine {

Affine2D Affine2D::FromTRS(Vector2 translation, float degrees, Vector2 scale) {
    // Most objects are not turned; they skip the trigonometry (cos 0 and sin 0 are exact anyway).
    const float radians = degrees * 0.017453292f;
    const float cosine = degrees == 0.0f ? 1.0f : std::cos(radians);
    const float sine = degrees == 0.0f ? 0.0f : std::sin(radians);
    // Scale applies before rotation: 90 degrees with scale (2, 1) gives columns (0, 2) and (-1,
    // 0).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
}

Affine2D Affine2D::operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx,
            b * inner.tx + d * inner.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float determinant = a * d - b * c;
    if (std::fabs(determinant) < 1e-12f) {
        return {};
    }
    const float inv = 1.0f / determinant;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    // Undoes the translation through the inverted linear part, because the forward map adds it
    // last.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
