// A running focus timer.

import soundIcon from "lucide-static/icons/audio-lines.svg";
import rainIcon from "lucide-static/icons/cloud-rain.svg";
import pauseIcon from "lucide-static/icons/pause.svg";
import restartIcon from "lucide-static/icons/rotate-ccw.svg";
import skipIcon from "lucide-static/icons/skip-forward.svg";
import slidersIcon from "lucide-static/icons/sliders-horizontal.svg";
import { header, progressRing, row } from "./chrome.js";

function draw(text) {
  const sound = row({
    tint: "blue",
    icon: rainIcon,
    name: text("sound"),
    detail: `<p>${text("soundDetail")}</p>`,
    end: `<i class="playing">${soundIcon}</i>`,
  });
  return `${header(text("session"), text("heading"), slidersIcon)}
    <section class="timer">
      ${progressRing(68, `<strong>${text("time")}</strong><p>${text("timeLabel")}</p>`)}
      <div class="sessions"><i class="done"></i><i class="done"></i><i></i><i></i></div>
    </section>
    <div class="controls">
      <i class="button">${restartIcon}</i>
      <span class="primary">${pauseIcon}${text("action")}</span>
      <i class="button">${skipIcon}</i>
    </div>
    <h2>${text("listHeading")}</h2>
    ${sound}`;
}

export const focusScreen = { id: "focus", label: "Focus", draw };
