// Runs in the finished page. The renderer tells it when the page is laid out with its fonts.

import { hideClampedTitleLines } from "./lines.js";

document.addEventListener("drovik-settle", hideClampedTitleLines);
