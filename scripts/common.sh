# Shared by the scripts: moves to the project's root and names the build. DROVIK_PRESET is release, debug or sanitize.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${DROVIK_PRESET:-release}
build=build
[ "$preset" = release ] || build=build-$preset

# Lets ccache keep objects that were compiled with the precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths under the checkout are hashed as relative ones, and a precompiled header by the checksum of its sources that
# the build writes beside it, as the header names the checkout's folders: so every clone and worktree shares one cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_PCH_EXTSUM=true
