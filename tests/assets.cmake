stakko_test(test_bilder assets tools/BilderTest.cpp)
