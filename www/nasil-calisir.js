// "Nasıl çalışır?" help boxes: the start of the help subsystem (js/yardim/), whose modules find the
// screen, its steps and the box's place.
export { yardimKutulariniBaslat } from "./js/yardim/kutu.js";
