/*
 * Names a workspace as text: "editor" or "gallery".
 */
#include "State/Library/Workspace.h"

QString rawValue(Workspace workspace)
{
    return workspace == Workspace::editor ? "editor" : "gallery";
}
