// The environment of a program run under node: the process's own, as a
// native program sees it, where Emscripten would give it a fixed one. A page
// has no process and keeps Emscripten's.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (typeof ENV !== 'undefined' && typeof process === 'object') Object.assign(ENV, process.env);
});
