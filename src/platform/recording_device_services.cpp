/*
 * Creates the recording services, gives them to the engine and hands the caller a reference to set
 * answers and read records.
 */
#include "platform/recording_device_services.h"

namespace quillory::platform {

RecordingDeviceServices& RecordingDeviceServices::InstallOn(qe::Engine& engine) {
  auto services = std::make_unique<RecordingDeviceServices>();
  // Taken before the move empties `services`; it stays valid until the engine's services are
  // replaced or destroyed.
  RecordingDeviceServices& installed = *services;
  InstallDeviceServices(engine, std::move(services));
  return installed;
}

}  // namespace quillory::platform
