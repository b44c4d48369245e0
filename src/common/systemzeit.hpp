#pragma once
#include "common/typen.hpp"

namespace orvendo {

uhrzeit systemzeit();  // local wall-clock time

}  // namespace orvendo
