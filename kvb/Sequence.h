#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace KVB {

/// A lazy, re-enumerable sequence: each enumeration starts afresh and pulls elements one by
/// one, so a sequence over a table sees the table as it is while it is walked, and a failure
/// of the source surfaces at the step that meets it.
template <class T>
class Sequence {
public:
    /// Gives the next element, or none at the end.
    using Cursor = std::function<std::optional<T>()>;
    using Start = std::function<Cursor()>;

    Sequence() : start([] { return Cursor([] { return std::optional<T>(); }); }) {}
    explicit Sequence(Start start) : start(std::move(start)) {}

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(Cursor next) : next(std::make_shared<Cursor>(std::move(next))) { Advance(); }
        const T& operator*() const { return *current; }
        const T* operator->() const { return &*current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(const Iterator& other) const { return !current && !other.current; }

    private:
        void Advance() { current = (*next)(); }
        std::shared_ptr<Cursor> next;
        std::optional<T> current;
    };

    Iterator begin() const { return Iterator(start()); }
    Iterator end() const { return Iterator(); }

    std::vector<T> ToVector() const {
        std::vector<T> out;
        for (const T& element : *this) {
            out.push_back(element);
        }
        return out;
    }

    /// The element at `index` from the start of a fresh walk, or none past the end.
    std::optional<T> ElementAt(std::size_t index) const {
        std::size_t position = 0;
        for (const T& element : *this) {
            if (position++ == index) {
                return element;
            }
        }
        return std::nullopt;
    }

    /// A sequence of each element converted by `convert`.
    template <class U, class F>
    Sequence<U> Select(F convert) const {
        const Start source = start;
        return Sequence<U>([source, convert] {
            auto next = std::make_shared<Cursor>(source());
            return typename Sequence<U>::Cursor([next, convert]() -> std::optional<U> {
                std::optional<T> element = (*next)();
                if (!element) {
                    return std::nullopt;
                }
                return convert(*element);
            });
        });
    }

    /// The elements of `parts`, made when an enumeration starts, one sequence after the other.
    static Sequence Concat(std::function<std::vector<Sequence>()> parts) {
        return Sequence([parts] {
            auto pending = std::make_shared<std::vector<Sequence>>(parts());
            auto index = std::make_shared<std::size_t>(0);
            auto cursor = std::make_shared<Cursor>();
            return Cursor([pending, index, cursor]() -> std::optional<T> {
                while (true) {
                    if (*cursor) {
                        if (std::optional<T> element = (*cursor)()) {
                            return element;
                        }
                    }
                    if (*index >= pending->size()) {
                        return std::nullopt;
                    }
                    *cursor = (*pending)[(*index)++].start();
                }
            });
        });
    }

private:
    Start start;
};

}  // namespace KVB
