#pragma once

// The registration steps of the engine's built-in exporters; vor::init runs them in this order.

namespace vor {

void registerCsvExporter();
void registerJsonExporter();
void registerSidraExporter();
void registerTextExporter();

}  // namespace vor
