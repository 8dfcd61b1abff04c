RUNDEF
  TITLE ""
  TITLE "Census 2020"
  TITLE "Again"
  FILTERLABEL "Adults"
  FILTERLABEL "Twice"
  GRAPHSTYLE "bars"
  GRAPHSTYLE "lines"
  MAPSTYLE "choropleth"
  MAPSTYLE "dots"
  TABLESTYLE "plain"
  TABLESTYLE "boxed"
  DECIMALS 2
  DECIMALS 3
