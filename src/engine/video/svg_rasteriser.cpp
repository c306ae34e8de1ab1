#include "engine/video/svg_rasteriser.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>
#include <thread>

namespace qe {

namespace {

// Pictures with more pixels than this are cut into strips of about this many pixels.
constexpr long kStripPixels = 256L * 1024L;

struct Box {
  double x, y, width, height;
};

// Where the attribute `name` starts in an element's start tag ("<svg ... >"), with its value's
// bounds; npos when the tag has none.
struct AttributeAt {
  std::size_t start = std::string::npos;     // the blank before the name
  std::size_t valueBegin = 0, valueEnd = 0;  // inside the quotes
};

AttributeAt FindAttribute(const std::string& tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string::npos) return {};
    return {at - 1, i + 1, end};
  }
  return {};
}

std::optional<std::string> Attribute(const std::string& tag, std::string_view name) {
  const AttributeAt found = FindAttribute(tag, name);
  if (found.start == std::string::npos) return std::nullopt;
  return tag.substr(found.valueBegin, found.valueEnd - found.valueBegin);
}

// The tag without the attribute `name` (the blank before it and its quoted value).
void RemoveAttribute(std::string& tag, std::string_view name) {
  for (AttributeAt found = FindAttribute(tag, name); found.start != std::string::npos; found = FindAttribute(tag, name))
    tag.erase(found.start, found.valueEnd + 1 - found.start);
}

std::optional<double> PlainNumber(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  double value = 0;
  int used = 0;
  if (std::sscanf(text->c_str(), "%lf%n", &value, &used) != 1) return std::nullopt;
  const std::string unit = text->substr(static_cast<std::size_t>(used));
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

// The user-space box the root shows: its viewBox, or else (0, 0, width, height).
std::optional<Box> ViewBox(const std::string& tag) {
  if (const auto box = Attribute(tag, "viewBox")) {
    Box b{};
    std::string numbers = *box;
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf", &b.x, &b.y, &b.width, &b.height) == 4 && b.width > 0 &&
        b.height > 0)
      return b;
    return std::nullopt;
  }
  const auto width = PlainNumber(Attribute(tag, "width"));
  const auto height = PlainNumber(Attribute(tag, "height"));
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return Box{0, 0, *width, *height};
}

Result<SurfacePtr> Rasterise(const std::string& document, SDL_Point pixelSize) {
  // SDL_image loses a few bytes on a document it can't parse at all: such files don't get that far.
  if (document.find("<svg") == std::string::npos) return Failure{"not an SVG document"};
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SurfacePtr picture(IMG_LoadSizedSVG_RW(stream, pixelSize.x, pixelSize.y));
  SDL_RWclose(stream);
  if (!picture) return Failure{IMG_GetError()};
  return picture;
}

// One piece of work: a whole picture, or one strip of it.
struct Job {
  std::size_t request;
  int fromColumn, toColumn;  // the whole width for a picture in one piece
  std::string strip;         // the narrowed document of a strip; empty for a whole picture
  SDL_Point pictureSize{};   // of the joined picture: the requested size
  Result<SurfacePtr> surface = SurfacePtr{};
};

std::vector<Job> PlanJobs(const std::vector<SvgRequest>& requests) {
  std::vector<Job> jobs;
  for (std::size_t r = 0; r < requests.size(); ++r) {
    const SDL_Point size = requests[r].pixelSize;
    const long pixels = static_cast<long>(size.x) * size.y;
    const int strips = static_cast<int>(std::min<long>(size.x / 16, (pixels + kStripPixels - 1) / kStripPixels));
    std::vector<Job> pieces;
    for (int s = 0; strips > 1 && s < strips; ++s) {
      const int from = size.x * s / strips;
      const int to = size.x * (s + 1) / strips;
      std::string strip = SvgStrip(*requests[r].document, size, from, to);
      if (strip.empty()) {
        pieces.clear();
        break;
      }
      pieces.push_back(Job{r, from, to, std::move(strip), size});
    }
    if (pieces.empty()) pieces.push_back(Job{r, 0, size.x, {}, size});
    for (Job& piece : pieces) jobs.push_back(std::move(piece));
  }
  return jobs;
}

void RunJobs(const std::vector<SvgRequest>& requests, std::vector<Job>& jobs) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t j = next++; j < jobs.size(); j = next++) {
      Job& job = jobs[j];
      const SvgRequest& request = requests[job.request];
      // A strip is asked for a pixel taller than the picture, so that its width decides its scale.
      job.surface = job.strip.empty() ? Rasterise(*request.document, request.pixelSize)
                                      : Rasterise(job.strip, {job.toColumn - job.fromColumn, request.pixelSize.y + 1});
    }
  };
  // SDL threads, so that SDL's own per-thread state (a failure's message) goes when they end.
  const unsigned workers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), jobs.size());
  std::vector<SDL_Thread*> threads;
  const auto run = [](void* task) {
    (*static_cast<decltype(work)*>(task))();
    return 0;
  };
  for (unsigned w = 1; w < workers; ++w)
    if (SDL_Thread* thread = SDL_CreateThread(run, "svg", &work)) threads.push_back(thread);
  work();
  for (SDL_Thread* thread : threads) SDL_WaitThread(thread, nullptr);
}

}  // namespace

std::string SvgStrip(const std::string& document, SDL_Point pixelSize, int fromColumn, int toColumn) {
  const std::size_t open = document.find("<svg");
  const std::size_t close = open == std::string::npos ? open : document.find('>', open);
  if (close == std::string::npos || pixelSize.x <= 0 || pixelSize.y <= 0) return {};
  std::string tag = document.substr(open, close - open);
  const auto box = ViewBox(tag);
  if (!box) return {};
  // Every strip is drawn at the scale that fits the document's width into the picture's.
  const double scale = pixelSize.x / box->width;
  const double x = box->x + fromColumn / scale;
  const double width = (toColumn - fromColumn) / scale;
  for (const char* name : {"width", "height", "viewBox"}) RemoveAttribute(tag, name);
  char narrowed[160];
  std::snprintf(narrowed, sizeof narrowed, " width=\"%.6f\" height=\"%.6f\" viewBox=\"%.6f %.6f %.6f %.6f\"", width,
                box->height, x, box->y, width, box->height);
  tag.insert(4, narrowed);
  return document.substr(0, open) + tag + document.substr(close);
}

std::vector<Result<SurfacePtr>> RasteriseSvgs(const std::vector<SvgRequest>& requests) {
  std::vector<Job> jobs = PlanJobs(requests);
  RunJobs(requests, jobs);
  std::vector<Result<SurfacePtr>> pictures;
  pictures.reserve(requests.size());
  for (std::size_t r = 0; r < requests.size(); ++r) pictures.emplace_back(SurfacePtr{});
  for (Job& job : jobs) {
    Result<SurfacePtr>& picture = pictures[job.request];
    if (!picture) continue;
    if (!job.surface) {
      picture = Failure{job.surface.Message()};
      continue;
    }
    SurfacePtr& piece = *job.surface;
    if (job.strip.empty()) {
      picture = std::move(piece);
      continue;
    }
    if (!*picture) {
      picture = SurfacePtr(
          SDL_CreateRGBSurfaceWithFormat(0, job.pictureSize.x, job.pictureSize.y, 32, piece->format->format));
      if (!*picture) {
        picture = Failure{SDL_GetError()};
        continue;
      }
    }
    SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{job.fromColumn, 0, piece->w, piece->h};
    SDL_BlitSurface(piece.get(), nullptr, picture->get(), &at);
  }
  return pictures;
}

}  // namespace qe
