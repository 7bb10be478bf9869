#pragma once

#include <QString>

/// What the prompts of generation and of the chat both tell an AI tool.
namespace CopyRules {

/// The job of the screenshot at `position`, counted from 0, in a listing of `total`.
QString role(int position, int total);

/// The section on how a store caption is written, from its heading "COPY — …" on, without a final line break.
QString captionRules();

/// One sentence for every prompt that asks for HTML: the CSS that the web engine would silently drop.
QString cssToAvoid();

} // namespace CopyRules
