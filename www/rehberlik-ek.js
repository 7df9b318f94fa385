// Counsellor extras: report files, school summary, encrypted backup, target bank, measure forms and the edition switch.
