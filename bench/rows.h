// What is timed: each export beside the calls that do the same work in other libraries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene.h"

namespace telva::bench {

struct Peer {
  std::string name;
  std::function<void()> run;
};

// The calls own their buffers, all of which are allocated beforehand.
struct Contest {
  std::function<bool()> ours;
  std::vector<Peer> peers;
};

enum class Kind {
  kPlain,
  kMemoryBound,  // The peer is near memory speed, or our canvas costs an extra pass.
  kOwnInput,     // Does not use the photo, and so runs at one size only.
};

struct Row {
  std::string name;
  std::function<Contest(const Image& photo)> prepare;
  Kind kind = Kind::kPlain;
};

std::vector<Row> Rows();

// Our square filters at radius 50, each with itself at radius 10 as the peer.
std::vector<Row> RadiusRows();

}  // namespace telva::bench
