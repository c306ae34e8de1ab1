// Scene documents as the game reads them: from a file of an assets folder, through the JSON text,
// the document reader with every engine component type, prefabs from the shipped assets and sprite
// names that all resolve. A document must be refused with a message or prepared, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/document/component_registry.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/render/sprite.h"

namespace {

struct Reader {
  Reader() : folder(std::filesystem::temp_directory_path() / ("quillory-fuzz-scene-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder / "scenes");
    qe::RegisterEngineTypes(registry);
    source = std::make_unique<qe::DocumentSceneSource>(registry);
    source->AddAssetFolder(folder);
    source->AddAssetFolder(QUILLORY_SOURCE_DIR "/assets");
    const auto sprite = std::make_shared<const qe::Sprite>(qe::Sprite{"any", "", {1, 1}, {0.5f, 0.5f}});
    source->SetAssetResolver<qe::Sprite>([sprite](std::string_view) { return sprite; });
  }
  std::filesystem::path folder;
  qe::ComponentRegistry registry;
  std::unique_ptr<qe::DocumentSceneSource> source;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Reader reader;
  std::ofstream(reader.folder / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  (void)reader.source->Prepare("Fuzz");
  return 0;
}
