#pragma once

// A rectangle in world coordinates: a layer's bounds or the part of the world in view.
struct MapBounds {
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;
};
