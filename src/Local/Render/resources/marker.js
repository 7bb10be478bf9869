// Paints the marker beneath the area, once the page has drawn what it shows there.

const marker = host.document.querySelector("#marker");
Object.assign(marker.style, { width: `{{side}}px`, height: `{{side}}px`, background: "{{colour}}" });
host.__hostWatch.takeRecords();
