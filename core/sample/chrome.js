// What every screen of the sample app shares: the bars, the header, rows and progress rings.

import chartIcon from "lucide-static/icons/chart-no-axes-column.svg";
import houseIcon from "lucide-static/icons/house.svg";
import timerIcon from "lucide-static/icons/timer.svg";

const TABS = [
  { screenId: "home", icon: houseIcon, key: "tabHome" },
  { screenId: "insights", icon: chartIcon, key: "tabInsights" },
  { screenId: "focus", icon: timerIcon, key: "tabFocus" },
];

const IOS_STATUS = `<svg width="78" height="14" viewBox="0 0 78 14" fill="currentColor">
  <path d="M1.5 9.5v2M6.5 7v4.5M11.5 4.5v7M16.5 2v9.5" stroke="currentColor" stroke-width="3.2" stroke-linecap="round"/>
  <path d="M27 5.2a10.5 10.5 0 0 1 14.4 0M30 8.4a6.2 6.2 0 0 1 8.4 0" fill="none" stroke="currentColor"
    stroke-width="2.2" stroke-linecap="round"/>
  <circle cx="34.2" cy="11.6" r="1.7"/>
  <rect x="50" y="1" width="24" height="12" rx="3.8" fill="none" stroke="currentColor" opacity=".4"/>
  <rect x="52" y="3" width="20" height="8" rx="2.2"/>
  <rect x="75.5" y="5" width="1.6" height="4" rx=".8" opacity=".4"/>
</svg>`;

const ANDROID_STATUS = `<svg width="54" height="14" viewBox="0 0 54 14" fill="currentColor">
  <path d="M9 14 0 3.5a14 14 0 0 1 18 0ZM23 14 37 0v14Z"/>
  <rect x="45" y="1.5" width="8" height="12.5" rx="1.4"/>
  <rect x="47.2" width="3.6" height="2"/>
</svg>`;

export function statusBar(os) {
  const indicators = os === "ios" ? IOS_STATUS : ANDROID_STATUS;
  return `<div class="status" dir="ltr"><time>9:41</time><i class="camera"></i>${indicators}</div>`;
}

export function tabBar(activeId, text) {
  const tabs = TABS.map(
    ({ screenId, icon, key }) => `<a class="${screenId === activeId ? "active" : ""}"><i>${icon}</i>${text(key)}</a>`,
  );
  return `<nav>${tabs.join("")}</nav>`;
}

export function header(caption, heading, icon) {
  return `<header><div><p>${caption}</p><h1>${heading}</h1></div><i class="button">${icon}</i></header>`;
}

/** A card with a tinted icon, a name over a detail, and something at its far end. */
export function row({ tint, icon, name, detail, end }) {
  return `<div class="card row ${tint}"><i class="tile">${icon}</i><div><h3>${name}</h3>${detail}</div>${end}</div>`;
}

export function progressRing(percent, content) {
  return `<div class="ring">
    <svg viewBox="0 0 100 100" fill="none">
      <circle cx="50" cy="50" r="44"/>
      <circle cx="50" cy="50" r="44" pathLength="100" stroke-dasharray="${percent} 100" transform="rotate(-90 50 50)"/>
    </svg>
    <div>${content}</div>
  </div>`;
}
