#include "render/models/md2/MD2Header.h"

namespace lumenfell::render {

// Members are initialised in declaration order, which is the file's order.
MD2Header::MD2Header(LittleEndianDataInputStream& in)
    : magic_(in.readInt()),
      version_(in.readInt()),
      skinWidth_(in.readInt()),
      skinHeight_(in.readInt()),
      frameSize_(in.readInt()),
      numSkins_(in.readInt()),
      numVertices_(in.readInt()),
      numTexcoords_(in.readInt()),
      numTriangles_(in.readInt()),
      numGlCommands_(in.readInt()),
      numFrames_(in.readInt()),
      offsetSkins_(in.readInt()),
      offsetTexcoords_(in.readInt()),
      offsetTriangles_(in.readInt()),
      offsetFrames_(in.readInt()),
      offsetGlCommands_(in.readInt()),
      offsetEnd_(in.readInt()) {}

}  // namespace lumenfell::render
