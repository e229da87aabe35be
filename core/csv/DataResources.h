#pragma once

// Makes the embedded draw data (":/data/dlt_history.csv", ":/data/import_template.csv")
// available. The resources sit in a static library, whose registration the linker would drop
// unless something refers to it; every reader calls this first. Cheap after the first call.
void registerDataResources();
