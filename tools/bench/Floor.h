#pragma once

#include "Timing.h"
#include "Workbench.h"

/// The unit of the targets: one bare load, capture and PNG encoding of the set's first page.
QCoro::Task<Work> floorOf(const Workbench& bench, Workbench::Set set);
