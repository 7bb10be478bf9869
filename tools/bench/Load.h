#pragma once

#include <QString>

/// How busy the machine is, so that a missed target on a busy machine is not read as a slow build.
namespace load {

/// The load averages over 1, 5 and 15 minutes and the number of cores, as a line of the report.
QString summary();

/// A warning when the highest load that the run saw, at its ends or in between, leaves too few cores for its figures
/// to be trusted; empty otherwise.
QString doubt(double mostSeen);

/// The load average over the last minute; -1 when the system does not say.
double lastMinute();

} // namespace load
