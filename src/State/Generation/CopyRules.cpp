/*
 * Supplies wording for prompts: `role` picks the job of a screenshot from its place in the
 * listing, the other functions each hand out a prompt file.
 */
#include "State/Generation/CopyRules.h"

#include "State/Generation/PromptFile.h"

QString CopyRules::role(int position, int total)
{
    if (total < 2)
        return "the hero — the only screenshot most people see, so it must sell the app on its own";

    const QString place = QString(" (%1 of %2) — ").arg(position + 1).arg(total);
    if (position == 0) {
        return "the hero" + place
            + "most people only ever see this one, so it must sell the app on its own: the single biggest benefit";
    }
    if (position == 1)
        return "the differentiator" + place + "why this app and not the others";
    // A short listing goes without the later roles: 3 screenshots are hero, differentiator,
    // feature; 5 are hero, differentiator, feature, trust, closer.
    if (total >= 4 && position == total - 1)
        return "the closer" + place + "a confident last word, not another single feature";
    if (total >= 5 && position == total - 2)
        return "trust" + place + "who it is made for, privacy, or a true proof point";
    return "a feature" + place + "one feature, the benefit it brings";
}

QString CopyRules::captionRules()
{
    return promptFile("caption-rules");
}

QString CopyRules::cssToAvoid()
{
    return promptFile("css-to-avoid");
}
