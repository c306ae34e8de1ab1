/*
 * Turns a click into a link id and the id into an opened address. LinkAt estimates the link from
 * the text's runs and its screen rectangle; OnLinkPressed then takes the `canOpenUrl` lock, and
 * the OpenLink routine opens the address and gives the lock back after the wait.
 */
#include "parents/page/link_opener.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/text.h"
#include "parents/page/page_addresses.h"
#include "platform/app_settings.h"
#include "platform/my_native_bindings.h"
#include "platform/url_opener.h"

namespace {

// Characters of UTF-8 text (its bytes that don't continue a character).
std::size_t CharacterCount(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them; a
  // two-byte letter counts once.
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Stretch {
  std::size_t characters;
  std::string link;
};

// The text's lines, each a list of stretches of one link (or none).
std::vector<std::vector<Stretch>> Lines(const std::vector<qe::TextRun>& runs) {
  std::vector<std::vector<Stretch>> lines(1);
  for (const qe::TextRun& run : runs) {
    std::string_view rest = run.text;
    // A run may span several lines, so it is cut at each newline and every piece keeps the run's
    // link.
    for (std::size_t newline = rest.find('\n'); newline != std::string_view::npos; newline = rest.find('\n')) {
      lines.back().push_back({CharacterCount(rest.substr(0, newline)), run.link});
      lines.emplace_back();
      rest.remove_prefix(newline + 1);
    }
    lines.back().push_back({CharacterCount(rest), run.link});
  }
  return lines;
}

}  // namespace

std::string LinkOpener::LinkAt(qe::Vec2 screenPoint) const {
  const auto* text = GetGameObject().GetComponent<qe::Text>();
  if (!text) return {};
  const auto frame = qe::LayoutElement(GetGameObject());
  if (!frame || !frame->ContainsScreenPoint(screenPoint)) return {};
  const qe::Rect bounds = frame->ScreenBounds();
  const auto lines = Lines(text->Runs());
  const auto lineIndex =
      std::min(lines.size() - 1, static_cast<std::size_t>(std::max(0.0f, (screenPoint.y - bounds.y) / bounds.height) *
                                                          static_cast<float>(lines.size())));
  const auto& line = lines[lineIndex];
  std::size_t total = 0;
  for (const Stretch& stretch : line) total += stretch.characters;
  // Covers a blank line and a text without runs, whose single line has no stretch for
  // `line.back()` to return.
  if (total == 0) return {};
  // The position is turned into a character offset and walked down the stretches: halfway along
  // stretches of 10 and 30 it is 20, which passes the first and lands at 10 in the second.
  float at = std::clamp((screenPoint.x - bounds.x) / bounds.width, 0.0f, 1.0f) * static_cast<float>(total);
  for (const Stretch& stretch : line) {
    if (at < static_cast<float>(stretch.characters)) return stretch.link;
    at -= static_cast<float>(stretch.characters);
  }
  // Reached at the right edge, where the offset equals the total.
  return line.back().link;
}

void LinkOpener::OnPointerClick(const qe::PointerEventData& eventData) {
  const std::string link = LinkAt(eventData.position);
  if (!link.empty()) OnLinkPressed(link);
}

void LinkOpener::OnLinkPressed(std::string_view urlID) {
  if (!canOpenUrl) return;
  canOpenUrl = false;
  // The routine gets its own string, as the caller's view may not live as long as the routine.
  qe::StartRoutine(*this, OpenLink(std::string(urlID)));
}

qe::Routine LinkOpener::OpenLink(std::string urlID) {
  const auto& settings = GetEngine().System<quillory::platform::AppSettings>();
  const std::string build = urlID == "contact_us" ? quillory::platform::MyNativeBindings::GetBuildNumber() : "";
  if (const auto address = quillory::parents::LinkAddress(urlID, settings, build))
    quillory::platform::OpenUrlChecked(GetEngine(), *address);
  // The wait also follows an id without an address, so the lock is held equally long in both
  // cases.
  co_await qe::Seconds(kLockSeconds);
  qe::Log("CAN OPEN URL");
  canOpenUrl = true;
}
