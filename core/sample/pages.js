// The built-in pages: three screens of an invented habit tracker.

import { systemFamilies } from "../layout/fonts.js";
import { platformOf } from "../layout/platforms.js";
import { textDirection } from "../layout/text.js";
import { css, escHtml, member, px } from "../layout/values.js";
import { pageText } from "../script/documents.js";
import { htmlDocument } from "../script/page.js";
import { statusBar, tabBar } from "./chrome.js";
import CHROME_CSS from "./chrome.css";
import { focusScreen } from "./focus.js";
import { homeScreen } from "./home.js";
import { insightsScreen } from "./insights.js";
import SCREENS_CSS from "./screens.css";
import { sampleTexts } from "./texts.js";

export const SAMPLE_APP = { id: "sample", name: "Sample App" };
export const SCREENS = [homeScreen, insightsScreen, focusScreen];

function findScreen(id) {
  return SCREENS.find((screen) => screen.id === id);
}

/** The texts that a screen draws in a language, before any replacement. */
export function screenTexts({ page, locale }) {
  if (!findScreen(page)) return [];
  const texts = sampleTexts(page, locale).texts;
  return Object.keys(texts).map((key) => ({ key, value: texts[key] }));
}

/** The bare screen as `#device`, or null for an unknown page. Ring and shadow belong to the composite. */
export function pageHtml(request) {
  const { os, theme, locale } = request;
  const screen = findScreen(request.builtin || request.page);
  if (!screen) return null;

  const { language, texts } = sampleTexts(screen.id, locale);
  const replacements = pageText(request).screen;
  const text = (key) => {
    const replacement = member(replacements, key);
    return escHtml(typeof replacement === "string" ? replacement : texts[key]);
  };

  const { device } = platformOf(os);
  const classes = `${os === "ios" ? "ios" : "android"} ${theme === "light" ? "light" : "dark"}`;
  const style = css({
    width: px(device.width),
    height: px(device.height),
    "font-family": systemFamilies(os === "ios" ? "Inter" : "Roboto", locale),
  });
  return htmlDocument({
    locale,
    title: screen.label,
    styleSheet: CHROME_CSS + SCREENS_CSS,
    body: `<div id="device" class="${classes}" dir="${textDirection(language)}" style="${style}">
      ${statusBar(os)}<main>${screen.draw(text)}</main>${tabBar(screen.id, text)}
    </div>`,
  });
}
