// The order of one language's pages.

/** The stored order without the pages that are gone, then the pages added since, in set order. */
export function orderedPages({ all, stored }) {
  const pages = Array.isArray(all) ? all : [];
  const kept = Array.isArray(stored) ? stored.filter((id) => pages.includes(id)) : [];
  return kept.concat(pages.filter((id) => !kept.includes(id)));
}
