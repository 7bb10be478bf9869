// The sample app's own texts. It speaks a few languages, and English in all the others.

import { member } from "../layout/values.js";
import ar from "./texts/ar.json";
import de from "./texts/de.json";
import en from "./texts/en.json";
import es from "./texts/es.json";
import fr from "./texts/fr.json";
import ja from "./texts/ja.json";
import ru from "./texts/ru.json";

const TRANSLATIONS = { ar, de, en, es, fr, ja, ru };

/** One screen's `texts` by key, with those of the tab bar last, and the `language` they are in. */
export function sampleTexts(screenId, locale) {
  const wanted = String(locale).split("-")[0];
  const language = member(TRANSLATIONS, wanted) ? wanted : "en";
  return { language, texts: { ...TRANSLATIONS[language][screenId], ...TRANSLATIONS[language].tabs } };
}
