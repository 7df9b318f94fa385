// Plan core: school calendar and plan routines shared by the plan tools (global ZVX).
