// Goal pool of the individual education plans (BEP/ZEP).
