#pragma once
// Small habits shared by the popups: writing a text key into a named text field, fading a box in,
// keeping a box's children from taking presses for its first half second on stage, replacing the
// first placeholder, and switching input off for a whole subtree.
#include <functional>
#include <string>
#include <string_view>

namespace rf {

class DisplayObject;
class DisplayObjectContainer;
class TextField;

namespace popup {

inline constexpr double kGateS = 0.5;
inline constexpr std::string_view kNullify = "NULLIFY";
inline constexpr std::string_view kCloseWindow = "CLOSE_WINDOW";

TextField& field(DisplayObjectContainer& clip, std::string_view name);
// The key's text into the field; the field takes no presses.
void label(DisplayObjectContainer& clip, std::string_view name, std::string_view key, bool toCaps = false,
           bool toFirstCaps = false);
void fadeIn(DisplayObject& box, double seconds);
// Children take no presses until 0.5 s after the box reached the stage.
void gateInput(DisplayObjectContainer& box);
// The first "[X]" (or other placeholder) of the text replaced, when the value is not empty.
std::string fill(std::string text, std::string_view placeholder, std::string_view value);
void fillField(TextField& field, std::string_view x, std::string_view y = {}, std::string_view z = {});
// The band a message field was designed to fill: a short message stands in its middle rather
// than at its top with a bare gap below it.
struct TextRoom {
  double top = 0;
  double height = 0;
};
TextRoom roomOf(const TextField& field);
void centreIn(TextField& field, const TextRoom& room);
// Runs `fn` on each press of the named child.
void onPress(DisplayObjectContainer& clip, std::string_view child, const void* owner, std::string_view tag,
             std::function<void()> fn);

}  // namespace popup
}  // namespace rf
