// Reserves the name of a root script of the page; nothing is built here yet. To come: Plan core: school calendar and plan routines shared by the plan tools (global ZVX).
