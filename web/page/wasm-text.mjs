// Texts the drill's WebAssembly hands the page: a 0-ended UTF-8 text at a
// pointer into its memory, and JSON so written.

export function textAt(instance, pointer) {
  const bytes = instance.HEAPU8.subarray(pointer, instance.HEAPU8.indexOf(0, pointer));
  return new TextDecoder().decode(bytes);
}

export const jsonAt = (instance, pointer) => JSON.parse(textAt(instance, pointer));

// A learn page's progress as the drill counts it (web::progressJson).
export const progressNow = (instance) => jsonAt(instance, instance._geovanta_progress());
