#pragma once
// Interface elements the player works: buttons, toggles, sliders, scrollbars, input fields.
#include <string>

#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace eng {

template <class T>
class ClassBuilder;

// A control that the player can use while it is interactable; code can always set it.
class Selectable : public UiBehaviour {
public:
    bool interactable = true;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

class Button : public Selectable {
public:
    UiEvent<> onClick;

    void onPointerClick(const PointerEvent& e) override;
};

// Setting isOn from code is silent; only the player's click fires onValueChanged.
class Toggle : public Selectable {
public:
    bool isOn = false;
    UiEvent<bool> onValueChanged;

    void onPointerClick(const PointerEvent& e) override;
};

// A value within a range that fires onValueChanged whenever it changes, from code
// too, and not when it is set to the value it has.
class ValueControl : public Selectable {
public:
    float value() const { return value_; }
    void setValue(float v);

    UiEvent<float> onValueChanged;

protected:
    ValueControl() = default;
    ValueControl(const ValueControl&) = default;
    virtual float clampToRange(float v) const = 0;

private:
    friend void describeValueControl(ClassBuilder<ValueControl>& c);
    float value_ = 0.0f;
};

class Slider : public ValueControl {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

protected:
    float clampToRange(float v) const override;
};

// A scroll position from 0 to 1 (also used as a lever).
class Scrollbar : public ValueControl {
protected:
    float clampToRange(float v) const override;
};

// Setting text from code is silent; the player's finished edit fires onEndEdit.
class InputField : public Selectable {
public:
    std::string text;
    UiEvent<std::string> onEndEdit;

    // The player has typed `typed` and left the field (ignored while not interactable).
    void submit(std::string typed);
};

}  // namespace eng
