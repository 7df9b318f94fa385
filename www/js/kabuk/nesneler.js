// The page's public objects: the document engine `ZV`, storage `DEPO`, the plan tools `ZVX`, the
// class lists `ZVEK`, the counsellor tools `KFN` and `KFN11`, letters `YZ` and `YZ_DATA`, the account
// `JX`, the data-driven templates `EV`, the class-list reader `CZGIce` and the platform bridge
// `NATIVE`. Each subsystem fills its own object; the page's modules import what they use from the
// module that defines it. The objects are put on window here, once, for the package record, the
// launcher's self-test and users' own add-ons.
export const ZV = {};
export const DEPO = {};
export const ZVX = {};
export const ZVEK = {};
export const KFN = {};
export const KFN11 = {};
export const YZ = {};
export const YZ_DATA = {};
export const JX = {};
export const EV = {};
export const CZGIce = {};
export const NATIVE = {};

Object.assign(window, { ZV, DEPO, ZVX, ZVEK, KFN, KFN11, YZ, YZ_DATA, JX, EV, CZGIce, NATIVE });
