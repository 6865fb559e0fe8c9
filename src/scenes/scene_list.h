#pragma once

namespace lookwell {

// Makes every scene, and every template that is loaded by name, known to the engine.
void RegisterScenes();

}  // namespace lookwell
