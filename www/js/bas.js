// The head of the page, before the body is parsed: the light theme locked, the loader of the large
// libraries, the hand cursor over what can be clicked.
import "./kabuk/tema-kilit.js";
import "./kabuk/yerel-kitaplik.js";
import "./kabuk/imlec.js";
