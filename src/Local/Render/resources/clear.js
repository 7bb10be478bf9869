host.document.querySelector("iframe")?.remove();
