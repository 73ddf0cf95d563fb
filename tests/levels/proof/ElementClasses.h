#pragma once

namespace lumenfell::test::levels {

// What start-up loads for drawing play once the levels are read: the ball's models, the
// shared fonts and sounds of the screens, and every board element class's textures,
// models and sounds. Needs a current GL context; once per process.
void loadElementClasses();

}  // namespace lumenfell::test::levels
