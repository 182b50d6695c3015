/* Help context numbers of the editor's window and its four pages. */
#define IDH_MAIN_WINDOW 10000
#define IDH_CYCLES 10100
#define IDH_DAY_PLANS 10200
#define IDH_WEEK_PLANS 10300
#define IDH_YEAR_PLAN 10400
