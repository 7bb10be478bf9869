#pragma once

/// Has Qt shape text in no language of its own, as the pages shape it in the language that each page names: HarfBuzz,
/// which shapes Qt's text, otherwise takes the user's locale once, and a face's letter forms for that language (as in
/// Turkish) make a title typed on the canvas differ from the page that it stands over. Call it before the application
/// object exists, which sets the locale.
void shapeInNoLanguage();

/// The language in which Qt's text is shaped, as HarfBuzz names it; empty when HarfBuzz cannot be reached.
const char* shapingLanguage();
