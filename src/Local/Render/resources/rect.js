const box = document.querySelector({{selector}})?.getBoundingClientRect();
return box ? [box.x, box.y, box.width, box.height] : null;
