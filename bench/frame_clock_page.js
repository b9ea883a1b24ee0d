// frame_clock's arguments from the page's query string: ?ROUNDS&FRAMES.
Module['arguments'] = location.search.slice(1).split('&').filter(Boolean);
