// The third-party headers that nearly every source file needs, parsed once for the whole build.

#include <QCoro/QCoroTask>
#include <QtCore>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <variant>
#include <vector>
