#pragma once
// Growing and shrinking designer lists; each operation leaves a new list in place.
#include "platform/Log.h"

#include <vector>

class ArrayHelper {
public:
    template <class T> static T& AddArrayElement(std::vector<T>& array) {
        array.push_back(T{});
        return array.back();
    }
    template <class T> static T& AddArrayElement(std::vector<T>& array, T element) {
        array.push_back(std::move(element));
        return array.back();
    }
    // Removes the element at `index`, keeping the order of the others; an index outside the
    // list changes nothing and logs a warning.
    template <class T> static void DeleteArrayElement(std::vector<T>& array, int index) {
        if (index < 0 || index >= static_cast<int>(array.size())) {
            vz::Log::Warning("invalid index in DeleteArrayElement: {}", index);
            return;
        }
        array.erase(array.begin() + index);
    }
};
