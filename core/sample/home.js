// Today's habits, under the progress card that the playful decoration lifts off the screen.

import bellIcon from "lucide-static/icons/bell.svg";
import bookIcon from "lucide-static/icons/book-open.svg";
import checkIcon from "lucide-static/icons/check.svg";
import dropIcon from "lucide-static/icons/droplet.svg";
import flameIcon from "lucide-static/icons/flame.svg";
import walkIcon from "lucide-static/icons/footprints.svg";
import moonIcon from "lucide-static/icons/moon.svg";
import { header, progressRing, row } from "./chrome.js";

const HABITS = [
  { key: "habit1", tint: "green", icon: walkIcon, done: true },
  { key: "habit2", tint: "blue", icon: dropIcon, done: true },
  { key: "habit3", tint: "orange", icon: bookIcon, done: true },
  { key: "habit4", tint: "violet", icon: moonIcon, done: false },
];

function draw(text) {
  const habits = HABITS.map(({ key, tint, icon, done }) =>
    row({
      tint,
      icon,
      name: text(key),
      detail: `<p>${text(`${key}Detail`)}</p>`,
      end: done ? `<i class="check done">${checkIcon}</i>` : '<i class="check"></i>',
    }),
  );
  return `${header(text("greeting"), text("heading"), bellIcon)}
    <section class="hero" data-kesmo="hero">
      <div>
        <p>${text("progressLabel")}</p>
        <strong>${text("progressValue")}</strong>
        <span class="chip">${flameIcon}${text("streak")}</span>
      </div>
      ${progressRing(75, "75%")}
    </section>
    <h2>${text("listHeading")}</h2>
    ${habits.join("")}`;
}

export const homeScreen = { id: "home", label: "Home", draw };
