// Post-run steps: the statistic, then disclosure control.
TABLE ST STATS OF PERSON.AGE SDC
TABLE Q QUANTILE OF INCOME
TABLE G GINI OF PERSON.AGE SDC
