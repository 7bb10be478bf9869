#pragma once

/// The memory of this process and all that descend from it, in megabytes, with shared pages counted once (PSS).
double memoryInUse();
