#pragma once

#include "engine/input/IInputSource.h"

#include <SDL2/SDL_events.h>
#include <optional>
#include <vector>

namespace engine {

/// Input from the window's SDL events. The app owns the event pump and feeds every event it
/// polls to `OnSdlEvent`; this source opens no window. The window's renderer draws a field of a
/// fixed size scaled into the window, and SDL hands out mouse and finger positions in that field
/// (letterbox bars and all), so positions are field pixels whatever the window's size. The mouse and the first finger down are
/// the pointer (SDL's mouse events made from touches are ignored, the finger already counts);
/// SDL's text input is the typed text; the focus leaving or coming back is reported as an app
/// pause or resume.
class SdlInputSource : public IInputSource {
public:
    /// The field's size in pixels, needed to flip y and to place touches.
    SdlInputSource(int fieldWidth, int fieldHeight);

    /// Takes one event from the app's pump; events the input layer does not use are ignored.
    void OnSdlEvent(const SDL_Event& event);

    /// Hands out everything fed since the last poll; the time plays no part.
    void Poll(double realTime, std::vector<InputEvent>& events) override;

private:
    void OnMouseButton(const SDL_MouseButtonEvent& event);
    void OnFinger(const SDL_TouchFingerEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnWindow(const SDL_WindowEvent& event);

    const int width;
    const int height;
    std::optional<SDL_FingerID> primaryFinger;
    std::vector<InputEvent> queued;
};

}  // namespace engine
