// The page's line to the application. In an ordinary browser there is none, and nothing is sent.

let host = null;

/** Opens the web channel, then reports "ready". `onDecor` receives the replies to `askForDecor`. */
export function connect(onDecor) {
  if (!window.QWebChannel || !window.qt?.webChannelTransport) return;
  new QWebChannel(qt.webChannelTransport, (channel) => {
    host = channel.objects.host;
    host.decorReady.connect(onDecor);
    post("ready", "ready");
  });
}

export function post(name, text) {
  host?.post(name, text);
}

/** A web view cannot POST to the private scheme, so the application does it for the page. */
export function askForDecor(query, bodyText, requestId) {
  host?.decor(query, bodyText, requestId);
}
