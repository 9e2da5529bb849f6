/*
 * Turns stream reports into debug log lines and one dispatched event.
 */
#include "ui/util/CustomClient.h"

#include "core/Log.h"
#include <charconv>

namespace rf {
namespace {
std::string n(double v) {
  // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of room
  // here.
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}
}  // namespace

void CustomClient::onMetaData(const MetaData& i) {
  log::debug("metadata duration= " + n(i.duration) + " " + n(i.width) + " " + n(i.height) + " " + n(i.framerate));
}

void CustomClient::onCuePoint(const CuePoint& i) { log::debug("cuepoint time=" + n(i.time) + " " + i.name + " " + i.type); }

void CustomClient::onXMPData() { dispatch("PLAY_VIDEO", true); }

}  // namespace rf
