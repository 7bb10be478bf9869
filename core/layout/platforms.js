// The measures of each platform. `device` is in CSS pixels of the phone's own screen; everything
// else is in composite pixels, the unit of the page's canvas.

export const PLATFORMS = {
  ios: {
    device: { width: 393, height: 852, radius: 52 },
    canvas: { width: 621, height: 1344 },
    phone: { left: 68, width: 485, height: 1051 },
    ring: 10.34,
    textSpace: 428,
  },
  android: {
    device: { width: 412, height: 915, radius: 34 },
    canvas: { width: 642, height: 1389 },
    phone: { left: 71, width: 501, height: 1085 },
    ring: 10.69,
    textSpace: 438,
  },
};

export function platformOf(os) {
  return os === "ios" ? PLATFORMS.ios : PLATFORMS.android;
}
