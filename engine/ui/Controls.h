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

    // The player presses or drags along the control: the value follows the
    // pointer's place across the control's width, left end lowest.
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

protected:
    ValueControl() = default;
    ValueControl(const ValueControl&) = default;
    virtual float clampToRange(float v) const = 0;
    // The value at a fraction 0..1 of the control's width.
    virtual float valueAt(float fraction) const = 0;

private:
    void follow(const PointerEvent& e);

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
    float valueAt(float fraction) const override { return minValue + fraction * (maxValue - minValue); }
};

// A scroll position from 0 to 1 (also used as a lever).
class Scrollbar : public ValueControl {
protected:
    float clampToRange(float v) const override;
    float valueAt(float fraction) const override { return fraction; }
};

// Setting text from code is silent; the player's finished edit fires onEndEdit.
class InputField : public Selectable {
public:
    std::string text;
    UiEvent<std::string> onEndEdit;

    // The player has typed `typed` and left the field (ignored while not interactable).
    void submit(std::string typed);

    // A tap on the field starts editing; typed characters go into `text`
    // (backspace takes the last one back) and Return ends the edit, as does a
    // press anywhere else.
    bool isFocused() const { return focused_; }
    void onPointerClick(const PointerEvent& e) override;
    void update() override;
    void onDisable() override { focused_ = false; }

private:
    bool focused_ = false;
    bool pressedThisFrame_ = false;
};

}  // namespace eng
