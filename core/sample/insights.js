// The week in figures.

import bookIcon from "lucide-static/icons/book-open.svg";
import calendarIcon from "lucide-static/icons/calendar.svg";
import flameIcon from "lucide-static/icons/flame.svg";
import walkIcon from "lucide-static/icons/footprints.svg";
import timerIcon from "lucide-static/icons/timer.svg";
import trendIcon from "lucide-static/icons/trending-up.svg";
import { header, row } from "./chrome.js";

const DAILY_PERCENT = [52, 70, 44, 82, 100, 64, 76];

function chart(text) {
  const weekdays = text("weekdays").split(" ");
  const bars = DAILY_PERCENT.map(
    (percent, day) =>
      `<div><i class="${percent === 100 ? "best" : ""}" style="height:${percent}px"></i>${weekdays[day] || ""}</div>`,
  );
  return `<section class="card chart">
    <p>${text("chartLabel")}</p>
    <div class="total">
      <strong>${text("chartValue")}</strong><span class="chip green" dir="ltr">${trendIcon}${text("chartTrend")}</span>
    </div>
    <div class="bars">${bars.join("")}</div>
  </section>`;
}

function stat(text, key, tint, icon) {
  return `<div class="card stat ${tint}">
    <i class="tile">${icon}</i><strong>${text(`${key}Value`)}</strong><p>${text(`${key}Label`)}</p>
  </div>`;
}

function habit(name, tint, icon, percent) {
  const detail = `<div class="meter"><i style="width:${percent}%"></i></div>`;
  return row({ tint, icon, name, detail, end: `<b>${percent}%</b>` });
}

function draw(text) {
  return `${header(text("period"), text("heading"), calendarIcon)}
    ${chart(text)}
    <div class="stats">${stat(text, "stat1", "orange", flameIcon)}${stat(text, "stat2", "violet", timerIcon)}</div>
    <h2>${text("listHeading")}</h2>
    ${habit(text("habit1"), "green", walkIcon, 94)}
    ${habit(text("habit2"), "orange", bookIcon, 78)}`;
}

export const insightsScreen = { id: "insights", label: "Insights", draw };
